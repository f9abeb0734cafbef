#pragma once
// The settings-file service: one process-wide open settings file, read whole at open and written
// whole at close when changed. Texts are UTF-16; names compare without regard to the case of A-Z.
#include <string>

struct store_ops;

void rt_settings_start();
int rt_settings_end();  // closes an open file as rt_settings_close does

// layout: 2 = an empty line before every group header but the first (the only option used).
int rt_settings_open(const std::u16string& path, int layout = 2);
int rt_settings_select_group(const std::u16string& name);
std::u16string rt_settings_read_string(const std::u16string& key, const std::u16string& fallback);
void rt_settings_write_string(const std::u16string& key, const std::u16string& value);
void rt_settings_remove_key(const std::u16string& key);
void rt_settings_remove_group(const std::u16string& name);
int rt_settings_entries_rewind();
int rt_settings_next_entry();
std::u16string rt_settings_entry_value();
// The key of the entry under the walking cursor; the empty text when the cursor is at no entry.
std::u16string rt_settings_entry_key();
// Writes the file when it was changed, then forgets it. 1 when nothing needed writing or the write
// succeeded; 0 when the changes could not be written (the file on disk is then left as it was).
int rt_settings_close();

// The file back end the service uses (default: store_system_ops()). Tests put a faulty one here.
void rt_settings_use_store(const store_ops* ops);
