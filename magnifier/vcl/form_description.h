#pragma once
// The text a form is built from, stored in the program as a resource named after the form's class.
// The format is ours and small:
//
//   # a comment, to the end of the line
//   object Form1: TForm1
//     Caption = 'Lupe'          (text in single quotes, '' for a quote; UTF-8)
//     Left = 208                (a whole number, optionally negative)
//     FormStyle = fsStayOnTop   (a name: an enumeration value, True or False, a handler or a component)
//     BorderIcons = [biSystemMenu]   (a set of names, possibly empty)
//     object Panel1: TPanel     (an owned component, nested to any depth up to form_max_depth)
//     end
//   end
//
// Names are ASCII letters, digits and underscores, not starting with a digit; "object" and "end"
// are no names. Lines end in LF or CR LF.
#include <string>
#include <string_view>
#include <vector>

enum class form_value_kind { number, text, name, set };

struct form_value {
  form_value_kind kind = form_value_kind::number;
  int number = 0;
  std::u16string text;
  std::string name;
  std::vector<std::string> names;  // the members of a set
};

struct form_property {
  std::string name;
  form_value value;
  int line = 0;
};

struct form_object {
  std::string name;
  std::string class_name;
  std::vector<form_property> properties;
  std::vector<form_object> children;
  int line = 0;
};

// Nesting deeper than this is refused, so that no text can exhaust the stack.
constexpr int form_max_depth = 32;

struct form_parse_result {
  form_object root;
  int error_line = 0;  // 0 when the text was read; else the line where reading stopped
};

// Reads one object, with everything it owns, from the whole text. On an error the root is empty.
form_parse_result parse_form_description(std::string_view text);

// The property of that name, or nullptr.
const form_property* find_property(const form_object& object, std::string_view name);
