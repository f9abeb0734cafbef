#include "browse_file.h"

#include "browse_name.h"
#include "controls.h"
#include "dialogs.h"
#include "editor_state.h"
#include "entry_state.h"
#include "files.h"
#include "launcher_state.h"
#include "object_numbers.h"
#include "project_settings.h"

namespace {

constexpr char16_t program_filters[] =
    u"Ausf\u00FChrende Dateien (*.exe; *.lnk; *.url; *.bat)|*.exe;*.lnk;*.url|*.exe|*.exe|*.bat|*.bat|"
    u"Internet-Links (*.url)|*.url|Datei-Links (*.lnk)|*.lnk|Dokumente (*.doc;*.pdf)|*.pdf;*.doc|*.doc|*.doc|"
    u"*.pdf|*.pdf|Alle Dateien (*.*)|*.*";
constexpr char16_t program_title[] =
    u"\u00D6ffnen Sie bitte ein Programm, Link oder Dokument. F\u00FCr Dokumente wechseln Sie \u00FCber die "
    u"Auswahl auf Dokumente.\t";
constexpr char16_t picture_filters[] =
    u"Grafik-Dateien (*.png, *.jpg, *.bmp)|*.png;*.jpg;*.bmp|Background Images (BG_*.jpg)|BG_*.jpg|"
    u"BMP-Dateien (*.bmp)|*.bmp|JPEG-Dateien (*.jpg, *.jpeg)|*.JPG;*jpeg|PNG-Dateien (*.png)|*.png|"
    u"TIF-Dateien (*.tif, *.tiff)|*.tif;*.tiff|Alle Dateien (*.*)|*.*";
constexpr char16_t picture_title[] =
    u"\u00D6ffnen Sie bitte eine Grafik. Versuchen Sie Grafiken klein zu halten (x/y < 600 Pixel) f\u00FCr "
    u"bessere Performance.\t";
// What start-up stores as the background when the configured picture cannot be used.
constexpr char16_t background_fallback_start[] = u"Standard-Hntergrund (";

// The stored file when it is there, else its folder: a missing file or a folder (also an empty
// name) would leave the dialog nowhere useful.
std::u16string existing_or_folder(const std::u16string& file, const std::u16string& folder) {
  return rt_file_size(file) < 0 ? folder : file;
}

std::u16string start_path() {
  const std::u16string& base = program.program_dir;
  if (editor.browse_program == 1)
    return existing_or_folder(base + selected_entry.entry_target_rel, base + u"Public\\Data\\progs&docs\\");
  if (settings.cfg_background.compare(0, 21, background_fallback_start) == 0) return base + u"Public\\Data\\pics\\";
  if (editor.browse_background == 1) return base + u"Public\\data\\pics\\" + settings.cfg_background;
  return existing_or_folder(base + selected_entry.entry_picture_rel, base + u"Public\\Data\\pics\\");
}

struct browse_button {
  int control;
  const char16_t* marker;
  int field;
};

constexpr browse_button browse_buttons[] = {
    {control_target_browse_button, browse_marker_programs, control_target_file_edit},
    {control_picture_browse_button, browse_marker_pictures, control_picture_file_edit},
    {control_background_browse_button, browse_marker_pictures, control_background_edit},
};

// A closed row's button does nothing: its field is out of view and would be saved unseen.
bool row_open(int control) {
  if (control == control_background_browse_button) return editor.settings_editor_open == 11;
  return editor.edit_mode_active == 1;
}

}  // namespace

void browse_file() {
  const bool program_file = editor.browse_program == 1;
  const std::u16string chosen = rt_file_open_dialog(program_file ? program_title : picture_title, start_path(),
                                                    program_file ? program_filters : picture_filters, 0);
  editor.file_dialog_result = chosen;
  editor.file_dialog_cancelled = chosen.empty() ? u"1" : u"0";
  editor.browse_program = 0;
  editor.browse_background = 0;
}

void browse_button_event(int control) {
  for (const browse_button& b : browse_buttons) {
    if (b.control != control) continue;
    if (!row_open(control)) return;
    if (control == control_target_browse_button) editor.browse_program = 1;
    if (control == control_background_browse_button) editor.browse_background = 1;
    browse_file();
    if (editor.file_dialog_cancelled == u"1") return;
    rt_control_set_text(b.field, browse_field_text(editor.file_dialog_result, b.marker));
    return;
  }
}
