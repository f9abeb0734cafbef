// The form description format the magnifier's form is stored in: values, nesting, and where a
// faulty text is refused.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "vcl/form_description.h"

namespace {

// A form with one property line.
form_parse_result parse_property(const std::string& line) {
  return parse_form_description("object F: TF\n  " + line + "\nend\n");
}

TEST(form_description, values) {
  struct row {
    const char* line;
    form_value_kind kind;
    int number;
    std::u16string text;
    std::string name;
    std::vector<std::string> names;
  };
  const row rows[] = {
      {"P = 208", form_value_kind::number, 208, u"", "", {}},
      {"P = -5", form_value_kind::number, -5, u"", "", {}},
      {"P = 2147483647", form_value_kind::number, 2147483647, u"", "", {}},
      {"P = -2147483648", form_value_kind::number, -2147483647 - 1, u"", "", {}},
      {"P = 'Lupe'", form_value_kind::text, 0, u"Lupe", "", {}},
      {"P = ''", form_value_kind::text, 0, u"", "", {}},
      {"P = 'it''s'", form_value_kind::text, 0, u"it's", "", {}},
      {"P = 'a # b'", form_value_kind::text, 0, u"a # b", "", {}},
      {"P = 'Gr\xC3\xBC\xC3\x9F"
       "e'",
       form_value_kind::text,
       0,
       u"Gr\u00FC\u00DFe",
       "",
       {}},
      {"P = '\xF0\x9F\x94\x8D'", form_value_kind::text, 0, u"\U0001F50D", "", {}},
      {"P = fsStayOnTop", form_value_kind::name, 0, u"", "fsStayOnTop", {}},
      {"P = True  # a comment", form_value_kind::name, 0, u"", "True", {}},
      {"P = []", form_value_kind::set, 0, u"", "", {}},
      {"P = [biSystemMenu]", form_value_kind::set, 0, u"", "", {"biSystemMenu"}},
      {"P = [ a ,b,  c_2 ]", form_value_kind::set, 0, u"", "", {"a", "b", "c_2"}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.line);
    const form_parse_result parsed = parse_property(r.line);
    ASSERT_EQ(parsed.error_line, 0);
    ASSERT_EQ(parsed.root.properties.size(), 1u);
    const form_property& p = parsed.root.properties[0];
    EXPECT_EQ(p.name, "P");
    EXPECT_EQ(p.line, 2);
    EXPECT_EQ(p.value.kind, r.kind);
    EXPECT_EQ(p.value.number, r.number);
    EXPECT_EQ(p.value.text, r.text);
    EXPECT_EQ(p.value.name, r.name);
    EXPECT_EQ(p.value.names, r.names);
  }
}

TEST(form_description, nesting_keeps_order_and_lines) {
  const form_parse_result parsed = parse_form_description(
      "\xEF\xBB\xBF# leading comment\r\n"
      "object Form1: TForm1\r\n"
      "  Caption = 'Lupe'\r\n"
      "  object Panel1: TPanel\r\n"
      "    object PaintBox1: TPaintBox\r\n"
      "      OnClick = PaintBox1Click\r\n"
      "    end\r\n"
      "  end\r\n"
      "  object Timer1 : TTimer Interval = 100 end\r\n"
      "end\r\n"
      "\r\n# trailing comment");
  ASSERT_EQ(parsed.error_line, 0);
  const form_object& form = parsed.root;
  EXPECT_EQ(form.name, "Form1");
  EXPECT_EQ(form.class_name, "TForm1");
  EXPECT_EQ(form.line, 2);
  ASSERT_EQ(form.children.size(), 2u);
  EXPECT_EQ(form.children[0].name, "Panel1");
  EXPECT_EQ(form.children[0].line, 4);
  ASSERT_EQ(form.children[0].children.size(), 1u);
  const form_object& box = form.children[0].children[0];
  EXPECT_EQ(box.class_name, "TPaintBox");
  ASSERT_NE(find_property(box, "OnClick"), nullptr);
  EXPECT_EQ(find_property(box, "OnClick")->value.name, "PaintBox1Click");
  EXPECT_EQ(find_property(box, "Caption"), nullptr);
  EXPECT_EQ(form.children[1].name, "Timer1");
  EXPECT_EQ(find_property(form.children[1], "Interval")->value.number, 100);
}

// Each text is refused, stopping at the given line, and leaves an empty root.
TEST(form_description, faults_are_refused_with_their_line) {
  struct row {
    const char* text;
    int line;
  };
  const row rows[] = {
      {"", 1},
      {"# only a comment\n", 2},
      {"objekt F: TF\nend\n", 1},
      {"object F TF\nend\n", 1},
      {"object : TF\nend\n", 1},
      {"object F:\nend\n", 2},
      {"object F: TF\n  P = 1\n", 3},
      {"object F: TF\n  P 1\nend\n", 2},
      {"object F: TF\n  P =\nend\n", 3},
      {"object F: TF\n  P = 'open\nend\n", 2},
      {"object F: TF\n  P = 2147483648\nend\n", 2},
      {"object F: TF\n  P = -2147483649\nend\n", 2},
      {"object F: TF\n  P = 12px\nend\n", 2},
      {"object F: TF\n  P = -\nend\n", 2},
      {"object F: TF\n  P = [a,]\nend\n", 2},
      {"object F: TF\n  P = [a b]\nend\n", 2},
      {"object F: TF\n  P = 'bad \xC3('\nend\n", 2},
      {"object F: TF\n  P = '\xED\xA0\x80'\nend\n", 2},
      {"object F: TF\n  P = '\xC0\x80'\nend\n", 2},
      {"object F: TF\n  1P = 1\nend\n", 2},
      {"object F: TF\n  P = end\nend\n", 2},
      {"object end: TF\nend\n", 1},
      {"object F: TF\nend\nend\n", 3},
      {"object F: TF\nend\nobject G: TG\nend\n", 3},
      {"object F: TF\n  object C: TC\nend\n", 4},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.text);
    const form_parse_result parsed = parse_form_description(r.text);
    EXPECT_EQ(parsed.error_line, r.line);
    EXPECT_TRUE(parsed.root.name.empty());
    EXPECT_TRUE(parsed.root.children.empty());
  }
}

TEST(form_description, nesting_is_limited) {
  auto nested = [](int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "object C" + std::to_string(i) + ": TC\n";
    for (int i = 0; i < depth; ++i) text += "end\n";
    return text;
  };
  EXPECT_EQ(parse_form_description(nested(form_max_depth)).error_line, 0);
  EXPECT_EQ(parse_form_description(nested(form_max_depth + 1)).error_line, form_max_depth + 1);
  // Far deeper than any stack would take by recursion.
  EXPECT_NE(parse_form_description(nested(100000)).error_line, 0);
}

// The magnifier's own description: it reads, and holds the components its form class needs.
TEST(form_description, magnifier_form_reads) {
  std::ifstream in(QOR_MAGNIFIER_FORM, std::ios::binary);
  ASSERT_TRUE(in) << QOR_MAGNIFIER_FORM;
  std::stringstream text;
  text << in.rdbuf();
  const form_parse_result parsed = parse_form_description(text.str());
  ASSERT_EQ(parsed.error_line, 0);
  EXPECT_EQ(parsed.root.class_name, "TForm1");
  std::vector<std::string> names;
  std::vector<std::string> items;
  for (const form_object& c : parsed.root.children) {
    names.push_back(c.name);
    for (const form_object& g : c.children) (c.class_name == "TPopupMenu" ? items : names).push_back(g.name);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Panel1", "PaintBox1", "Timer1", "PopupMenu1"}));
  EXPECT_EQ(items, (std::vector<std::string>{"N1001", "N2001", "N3001", "N4001", "N1", "Ende1"}));
}

}  // namespace
