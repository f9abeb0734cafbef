#pragma once
// Command 7: removes the selected entry, after the questions of this run of the launcher.

struct delete_questions {
  int delete_asked_once = 0;  // 1 once the question whether to keep asking was answered
  int delete_no_confirm = 0;  // 1 when the answer was No: deletes go without a question
};
extern delete_questions delete_asked;

void delete_entry_command();
