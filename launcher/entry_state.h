#pragma once
// The selected entry: what show_entry last read and showed. Starting, copying, cutting and editing
// work from these values until the next show_entry, not from the project file.
#include <string>

struct selected_entry_state {
  int selected_row = -1;              // row of the entry list; -1 when none is selected
  std::u16string selected_row_text;   // selected_row in decimal; save_entry selects it again
  std::u16string selected_row_title;  // the row's text in the entry list
  std::u16string selected_id;         // the same row of the id list; empty when it does not exist
  std::u16string entry_description;   // line breaks as CR LF
  std::u16string entry_picture_file;
  std::u16string entry_target_file;
  std::u16string entry_keywords;
  std::u16string entry_parameter;
  std::u16string pics_dir_rel;        // data_dir + "pics\"
  std::u16string entry_picture_rel;   // relative to program_dir
  std::u16string progs_dir_rel;       // data_dir + "progs&docs\"
  std::u16string entry_target_rel;    // relative to program_dir
};

struct entry_save_state {
  int cut_pending = 0;    // 1: the next save_entry writes six empty values (set by the cut command)
  int row_to_select = 0;  // the row selected again after the lists are rebuilt
};

extern selected_entry_state selected_entry;
extern entry_save_state entry_save;

// The row part of the selection: row, its decimal text, its title and its id.
void select_entry_row(selected_entry_state& s, int row, const std::u16string& title, const std::u16string& id);

// Reads the five stored texts of s.selected_id from the project file and sets the paths built from
// them and the data folder.
void read_selected_entry(selected_entry_state& s, const std::u16string& project_file, const std::u16string& data_dir);
