// The faces the layouts name where the system has none by that name: a fresh Wine prefix has no
// "MS Sans Serif", "Small Fonts" or "Symbol" and would draw the captions in another face. The
// program carries Wine's free faces in the folder "fonts" beside it; Windows has all three and
// loads none of them.
#pragma once

namespace win32ws {

// Loads, for this program alone, the carried files of each face the system lacks. A file that
// is not there leaves the system's choice as it was.
void LoadMissingFaces();

} // namespace win32ws
