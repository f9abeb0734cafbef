#include "about_texts.h"

#include "launcher_state.h"
#include "text_decipher.h"

const char16_t about_key[] = u"T0lv\u00E4ne#7";

const char16_t* const about_lines_stored[4] = {
    u"B5F7FEED7E716620374E5E6576FBE1E1B0E0D5878ED85D46501752FAA9AEB43934393A684E099981161B164158",
    u"A0E4E9ED7D76676403257A7175F0F3FBBDA6D2AEABB33C2164326B5B4B637AF5EEE6A0F9D98CC0D7465B1E590B32222B34B7BC"
    u"B7F1A8DCA3BDAF252E3934",
    u"A3FCE2E0656960266317776970F3EFEBA5FFD89C9195050E191A4BE3A1EDCC4141400C4C6B",
    u"BF6B7262F2BCAFE3BACEAB94A06954450F5B64783401A1EFE5A2F0D6C6ECFF687267287E5E1A1345CEC8C385928FD1CECC494B4200"
    u"437E21237B",
};

void about_texts_decipher() {
  program.about_line_a = text_decipher(about_lines_stored[0], about_key);
  program.about_line_b = text_decipher(about_lines_stored[1], about_key);
  program.about_line_c = text_decipher(about_lines_stored[2], about_key);
  program.about_line_d = text_decipher(about_lines_stored[3], about_key);
}
