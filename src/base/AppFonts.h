// The program's fonts: the three bundled MiSans faces, registered from the compiled-in resources.
#pragma once

namespace AppFonts {

// Registers the faces and makes the family name "MiSans", which the style sheets ask for, find them. Faces
// missing from the resources are skipped.
void Load();

} // namespace AppFonts
