#pragma once
// Skins. A skin is one colour, which stands in for the button face of one form
// and of its controls (but not of those tagged SkinExemptTag). As a file:
//
//     [Skin]
//     Face=$F5EBE0
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/forms/Forms.h"

struct TSkin {
    TColor Face;
};

// Where a skin file is looked for by name, in order, each ending in a
// backslash: the program's, the Windows and the System folder. Tests replace it.
extern std::function<std::vector<std::string>()> SkinFolders;

// Skins the form that owns it, and no other window, and names the items of that
// form's system menu. Create it, and give it its skin, before the form has a window.
class TsuiSkinEngine : public TComponent {
public:
    explicit TsuiSkinEngine(TForm* AOwner);

    void SetSkin(std::optional<TSkin> Skin);
    // Reads the first file that exists: at the stored path (a relative one
    // starts in the program's folder), then by its name in the SkinFolders.
    // With none, or a broken one, the form is unskinned.
    void LoadSkinFile(const std::string& StoredPath);

private:
    TForm& FForm;
};
