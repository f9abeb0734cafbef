#pragma once
// Commands that change entries (cut, paste, new, delete) first leave whichever editor is open as
// its cancel does, so that no state of the editors is left half closed. Nothing is written.
void editors_close();
