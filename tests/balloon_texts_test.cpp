// The texts of the three balloon tooltips.
#include <gtest/gtest.h>

#include "balloon_texts.h"
#include "object_numbers.h"

namespace {

TEST(balloon_texts, three_tools_in_order_with_their_texts) {
  const struct {
    int user_is_admin;
    const char16_t* start_text;
  } cases[] = {
      {1, u":-) Adminrechte vorhanden."},
      {0, u":-( Adminrechte nicht vorhanden."},
      {2, u":-( Adminrechte nicht vorhanden."},  // only 1 means administrator
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.user_is_admin);
    const auto tools = balloon_tool_texts(u"Zur Projektseite", c.user_is_admin);
    EXPECT_EQ(tools[0].control, control_web_link_hotspot);
    EXPECT_EQ(tools[0].text, u"Zur Projektseite\r");
    EXPECT_EQ(tools[1].control, control_start_button);
    EXPECT_EQ(tools[1].text, c.start_text);
    EXPECT_EQ(tools[2].control, control_target_tooltip_link);
    EXPECT_EQ(tools[2].text,
              u"Sie können auch portable Programm-Ordner in das Verzeichnis ...\\progs&docs von QOR kopieren. "
              u"Es wird dann zur Auswahl der ausführenden Datei der relative Pfad hinzugefügt.");
  }
}

TEST(balloon_texts, an_empty_link_tooltip_still_gets_its_line_break) {
  EXPECT_EQ(balloon_tool_texts(u"", 0)[0].text, u"\r");
}

}  // namespace
