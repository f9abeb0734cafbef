// Stand-in for the Windows command "net", which Wine has only in part: answers "net user NAME" as
// Windows does, with the account's name and its local groups, and records its start (start_record.h)
// so that a test can tell whether it ran and with which command line. QOR_NET_ANSWER chooses the
// groups: "admin" a member of the administrators group, anything else a plain user. With
// QOR_NET_TRY_CHANGE naming a file, it first tries to open that file for writing and to delete it,
// and records whether either worked ("change|<opened>|<deleted>"). Console program: its answer goes
// to the standard output, which the batch file redirects.
#include <windows.h>

#include <cstdio>
#include <string>

#include "start_record.h"

namespace {

void put(const std::wstring& line) {
  // The answer in the console's code page, as the real command writes it; the names of the tests
  // are plain ASCII.
  const std::string bytes(line.begin(), line.end());
  std::fputs((bytes + "\r\n").c_str(), stdout);
}

void try_change(const std::wstring& file) {
  HANDLE h = CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  const bool opened = h != INVALID_HANDLE_VALUE;
  if (opened) CloseHandle(h);
  const bool deleted = DeleteFileW(file.c_str()) != 0;
  stand_in_record(std::wstring(L"change|") + (opened ? L"1" : L"0") + L"|" + (deleted ? L"1" : L"0"));
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  stand_in_record_start();
  const std::wstring change = stand_in_env(L"QOR_NET_TRY_CHANGE");
  if (!change.empty()) try_change(change);
  if (argc < 3 || _wcsicmp(argv[1], L"user") != 0) {
    put(L"Die Syntax dieses Befehls lautet:");
    put(L"NET USER [Benutzername [Kennwort | *] [Optionen]] [/DOMAIN]");
    return 1;
  }
  const bool admin = stand_in_env(L"QOR_NET_ANSWER") == L"admin";
  const std::wstring name = argv[2];
  put(L"Benutzername                         " + name);
  put(L"Vollst\x84ndiger Name                   ");
  put(L"Beschreibung                         ");
  put(L"Konto aktiv                          Ja");
  put(L"Letzte Anmeldung                     01.02.2024 08:15:00");
  put(L"");
  put(admin ? L"Lokale Gruppenmitgliedschaften       *Administratoren      *Benutzer"
            : L"Lokale Gruppenmitgliedschaften       *Benutzer");
  put(L"Globale Gruppenmitgliedschaften      *Kein");
  put(L"Der Befehl wurde erfolgreich ausgef\x81hrt.");
  put(L"");
  return 0;
}
