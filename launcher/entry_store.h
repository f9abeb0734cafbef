#pragma once
// Entries in the project file: the rows of the entry lists, and an entry's six texts under its id.
// Each function opens the file, does its part and closes it again.
#include <string>
#include <vector>

// The six texts of an entry. The description holds its line breaks as CR LF.
struct entry_record {
  std::u16string title;
  std::u16string description;
  std::u16string picture_file;  // relative to the data folder's "pics\"
  std::u16string target_file;   // relative to the data folder's "progs&docs\"
  std::u16string parameter;
  std::u16string keywords;
};

// One id and one title per line of [ID], in the order of its lines. The id is the line's value,
// whatever its key; an id without a title gives an empty title, and an id twice gives two rows.
struct entry_rows {
  int file_found = 0;  // 0: no project file; both lists stay empty
  std::vector<std::u16string> ids;
  std::vector<std::u16string> titles;
};

entry_rows read_entry_rows(const std::u16string& project_file);

// The five texts stored under the id beside the title, which the entry list already shows (the
// title comes back empty). Missing keys read as empty texts; nothing is written.
entry_record read_entry_details(const std::u16string& project_file, const std::u16string& id);

// Writes all six texts under the id, each into its group, missing groups added at the end of the
// file in the order written. The description is stored on one line. 1 when the file was written,
// 0 when it could not be (it is then left as it was).
int write_entry_record(const std::u16string& project_file, const std::u16string& id, const entry_record& record);
