#pragma once
// The restart after the project settings were saved: the launcher's own program file is started
// again and this instance ends without the quit path.

[[noreturn]] void launcher_restart();
