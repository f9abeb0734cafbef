#pragma once
// A description is several lines on screen and one line in the project file, where "##" stands for
// each line break.
#include <string>

// Every line break as "##": a CR LF pair, and also a CR or an LF standing alone, which would
// otherwise end the file's line and leave the rest of the description as a line of its own.
std::u16string description_to_stored(const std::u16string& shown);

// Every "##" as CR LF, read from left to right: "###" gives a line break and one "#".
std::u16string description_from_stored(const std::u16string& stored);
