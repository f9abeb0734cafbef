#include "special_chars.h"

#include <cstddef>

#include "object_numbers.h"

namespace {

struct special_char {
  int command;
  char16_t lead;  // a run copied and shown before the characters (the indent), or 0
  int lead_count;
  char16_t character;  // what is copied (and shown, unless said below) ...
  int copied;          // ... this many times after the lead
  int shown_in_item;   // the shorter runs that the item and the status line show
  int shown_in_status;
  bool run;  // a run of characters: the status text speaks in the plural
};

constexpr char16_t no_lead = 0;

// cmd_char_macron to cmd_char_tab.
constexpr special_char table[] = {
    {26, no_lead, 0, u'\u00AF', 1, 1, 1, false},       // macron
    {27, u'\u00A0', 12, u'\u00AF', 12, 12, 12, true},  // overline indented by no-break spaces
    {28, no_lead, 0, u'\u00B7', 96, 50, 58, true},     // line of middle dots
    {29, no_lead, 0, u'\u2500', 39, 39, 14, true},     // single rule
    {30, no_lead, 0, u'\u2550', 45, 45, 22, true},     // double rule
    {31, no_lead, 0, u'\u25BA', 1, 1, 1, false},       // pointer right
    {32, no_lead, 0, u'\u25C4', 1, 1, 1, false},       // pointer left
    {33, no_lead, 0, u'\u25BC', 1, 1, 1, false},       // triangle down
    {34, no_lead, 0, u'\u27BD', 1, 1, 1, false},       // heavy wedge-tailed arrow
    {35, no_lead, 0, u'\u2192', 1, 1, 1, false},       // arrow right
    {36, no_lead, 0, u'\u2195', 1, 1, 1, false},       // arrow up and down
    {37, no_lead, 0, u'\u2191', 1, 1, 1, false},       // arrow up
    {38, no_lead, 0, u'\u2193', 1, 1, 1, false},       // arrow down
    {39, no_lead, 0, u'\u226B', 1, 1, 1, false},       // much greater-than
    {40, no_lead, 0, u'\u226A', 1, 1, 1, false},       // much less-than
    {41, no_lead, 0, u'\u2610', 1, 1, 1, false},       // ballot box
    {42, no_lead, 0, u'\u2611', 1, 1, 1, false},       // ballot box with check
    {43, no_lead, 0, u'\t', 1, 1, 1, false},           // TAB, shown as "[TAB]"
};

const special_char* find(int command) {
  for (const special_char& row : table) {
    if (row.command == command) return &row;
  }
  return nullptr;
}

std::u16string repeated(char16_t c, int count) { return std::u16string(static_cast<std::size_t>(count), c); }

// The characters as a text shows them with count of them after the lead.
std::u16string shown(const special_char& row, int count) {
  if (row.command == cmd_char_tab) return u"[TAB]";
  return repeated(row.lead, row.lead_count) + repeated(row.character, count);
}

std::u16string quoted(const std::u16string& characters) { return u"\"" + characters + u"\""; }

}  // namespace

std::u16string special_char_clipboard_text(int command) {
  const special_char* row = find(command);
  if (row == nullptr) return u"";
  return repeated(row->lead, row->lead_count) + repeated(row->character, row->copied);
}

std::u16string special_char_item_text(int command) {
  const special_char* row = find(command);
  if (row == nullptr) return u"";
  return u"Sonderzeichen " + quoted(shown(*row, row->shown_in_item)) + u" in Zwischenablage kopieren";
}

std::u16string special_char_status_text(int command) {
  const special_char* row = find(command);
  if (row == nullptr) return u"";
  return u" Sonderzeichen " + quoted(shown(*row, row->shown_in_status)) +
         (row->run ? u" wurden in die Zwischenablage kopiert." : u" wurde in die Zwischenablage kopiert.");
}

std::u16string special_char_not_copied_text(int command) {
  const special_char* row = find(command);
  if (row == nullptr) return u"";
  return u" Sonderzeichen " + quoted(shown(*row, row->shown_in_status)) +
         (row->run ? u" konnten nicht in die Zwischenablage kopiert werden!"
                   : u" konnte nicht in die Zwischenablage kopiert werden!");
}
