#pragma once
// The launcher's windows and controls, created once at start-up in their fixed order; the
// creation order is the Tab order.

// The status line's text after start-up.
inline constexpr char16_t status_hint_start[] =
    u" Bitte gewünschten Eintrag durch Klick auswählen und mit \"START\" ausführen.";

// The styles of the description view (read-only) and of the editor's description field.
inline constexpr unsigned style_description_view = 0x200807;
inline constexpr unsigned style_description_edit = 0x200007;

// Runs the creation steps, from the menu icons to timer 0.
void main_window_create();
