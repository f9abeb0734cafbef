#pragma once
// Whether a background picture can be used, from what the file held as stored.
#include <string>

// Unusable when deeper than 24 bits, higher than wide, square, or narrower than 470; a missing or
// undecodable file (all three 0) is therefore unusable.
bool background_usable(int depth, int width, int height);

// What the background setting says for the run once the built-in picture stands in.
inline constexpr char16_t background_fallback_text[] =
    u"Standard-Hntergrund (wegen nicht verwertbarer Hintergrund-Datei)";
