#pragma once
// What the new-entry and delete commands change in the project file. Each function opens the file,
// does its part and closes it again; each says whether the file now holds the change.
#include <cstdint>
#include <string>
#include <vector>

// [ID] removed and written again at the end of the file: one line per id, in this order, key and
// value both the id. 1 when written; 0 when the file could not be written (it is left as it was).
int rewrite_entry_ids(const std::u16string& project_file, const std::vector<std::u16string>& ids);

struct new_entry_written {
  int written = 0;           // 0: the file could not be written
  std::int64_t last_id = 0;  // [System] LID as read back after the write
};

// An empty value under the id in the five entry groups beside the keywords (the keywords line comes
// with the entry's first save), and [System] LID := the id, read back.
new_entry_written write_new_entry(const std::u16string& project_file, const std::u16string& id);

// Removes the id's line from the five entry groups beside the keywords and from [ID]; the keywords
// line stays, and the id is never issued again. 1 when done (also when there was nothing to
// remove); 0 when the file could not be opened or written, which leaves it as it was.
int remove_entry(const std::u16string& project_file, const std::u16string& id);
