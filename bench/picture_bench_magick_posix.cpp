#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "picture_bench_magick.h"

std::string magick_program() {
  const std::string program = "convert";
  return magick_run(program, {"-version"}, std::filesystem::current_path()) ? program : std::string();
}

bool magick_run(const std::string& program, const std::vector<std::string>& args, const std::filesystem::path& folder) {
  std::vector<char*> argv;
  std::vector<std::string> words = args;
  words.insert(words.begin(), program);
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  std::fflush(nullptr);  // or the child would write our buffered output a second time
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    if (chdir(folder.c_str()) != 0) _exit(127);
    setenv("MAGICK_THREAD_LIMIT", "1", 1);
    // Quiet: "-version" and the like would fill the table.
    const int quiet = open("/dev/null", O_WRONLY);
    if (quiet < 0 || dup2(quiet, STDOUT_FILENO) < 0) _exit(127);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
