// Which handler a menu command or a control event runs. Commands whose handlers are not part of
// the program yet are dropped like any unknown number.
#include "browse_file.h"
#include "entry_clipboard.h"
#include "entry_delete.h"
#include "entry_editor.h"
#include "entry_list.h"
#include "entry_new.h"
#include "entry_start.h"
#include "help_boxes.h"
#include "main_loop.h"
#include "mouseover.h"
#include "night_mode.h"
#include "object_numbers.h"
#include "power_commands.h"
#include "return_key.h"
#include "search_bar.h"
#include "search_run.h"
#include "search_toggle.h"
#include "settings_editor.h"
#include "special_char_copy.h"
#include "start_up.h"
#include "web_link.h"
#include "window_position.h"
#include "windows_tools.h"
#include "wordpad_handoff.h"

void dispatch_command(int command) {
  switch (command) {
    case cmd_quit: program_quit();
    case cmd_edit_entry: edit_entry_command(); break;
    case cmd_copy_entry: copy_entry_command(); break;
    case cmd_paste_entry: paste_entry_command(); break;
    case cmd_cut_entry: cut_entry_command(); break;
    case cmd_new_entry: new_entry_command(); break;
    case cmd_delete_entry: delete_entry_command(); break;
    case cmd_edit_title_bar:
    case cmd_edit_link:
    case cmd_edit_link_tooltip:
    case cmd_edit_background: settings_editor_command(command); break;
    case cmd_return_key: return_key_command(); break;
    case cmd_toggle_mouseover: mouseover_mode_toggle(); break;
    case cmd_toggle_night: night_mode_toggle(); break;
    case cmd_clear_search_terms: clear_search_terms_command(); break;
    case cmd_save_window_pos: save_window_position(); break;
    case cmd_reset_window_pos: reset_window_position(); break;
    case cmd_description_wordpad: description_wordpad_command(); break;
    case cmd_tool_calculator:
    case cmd_tool_notepad:
    case cmd_tool_word:
    case cmd_tool_wordpad:
    case cmd_tool_osk: tool_start(command); break;
    case cmd_shutdown:
    case cmd_restart: power_command(command); break;
    case cmd_toggle_search: search_toggle_command(); break;
    case cmd_about: about_box_command(); break;
    case cmd_help_programs:
    case cmd_help_projects:
    case cmd_help_graphics: help_box_command(command); break;
    default:
      // 26 to 43: the special characters.
      if (command >= cmd_char_macron && command <= cmd_char_tab) special_char_copy(command);
      break;
  }
}

void dispatch_control_event(int control, int type) {
  switch (control) {
    case control_entry_list: entry_list_event(type); break;
    case control_search_box:
      if (type == 768) search_field_changed();
      break;
    case control_search_start_button: search_entries(); break;
    case control_search_clear_button: clear_search_field(); break;
    case control_search_next_button: continue_search(); break;
    case control_start_button: start_entry(); break;
    case control_web_link_hotspot: web_link_event(); break;
    case control_settings_save_button: settings_editor_save(); break;
    case control_settings_cancel_button: settings_editor_cancel(); break;
    case control_entry_save_button: finish_entry_edit(); break;
    case control_entry_cancel_button: entry_edit_cancel(); break;
    case control_target_browse_button:
    case control_picture_browse_button:
    case control_background_browse_button: browse_button_event(control); break;
    default: break;
  }
}
