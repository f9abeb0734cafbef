#pragma once
// The Windows profile API (GetPrivateProfileStringW) as a third reader of the same file. Outside
// Windows it is absent: profile_api_present() is false and the readers give nothing.
#include <string>
#include <vector>

bool profile_api_present();
// path must be absolute: the profile API looks for a bare name in the Windows folder.
std::u16string profile_read(const std::u16string& path, const std::u16string& group, const std::u16string& key,
                            const std::u16string& fallback);
// The keys of the group, in file order, as the profile API lists them.
std::vector<std::u16string> profile_keys(const std::u16string& path, const std::u16string& group);
