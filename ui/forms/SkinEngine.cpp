#include "ui/forms/SkinEngine.h"

#include "ui/base/IniFiles.h"
#include "ui/base/SysUtils.h"

namespace {

// Where the file's name starts.
std::size_t NameOffset(const std::string& Path) {
    return Path.find_last_of("\\/:") + 1;  // npos + 1 is 0
}

bool IsRelative(const std::string& Path) {
    return !Path.starts_with('\\') && Path.find(':') == std::string::npos;
}

bool FileExists(const std::string& Path) {
    DWORD attributes = GetFileAttributesW(Widen(Path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::optional<TSkin> ReadSkin(const std::string& Path) {
    auto face = static_cast<TColor>(TIniFile(Path).ReadInteger("Skin", "Face", -1));
    if (face > clWhite)
        return std::nullopt;
    return TSkin{face};
}

void NameSystemMenu(HWND Wnd) {
    static constexpr struct {
        UINT Command;
        const char* Text;
    } names[] = {{SC_MINIMIZE, "Mi&nimize"}, {SC_MAXIMIZE, "Ma&ximize/Restore"}, {SC_CLOSE, "&Close"}};
    for (const auto& name : names) {
        MENUITEMINFOA item{};
        item.cbSize = sizeof(item);
        item.fMask = MIIM_STRING;
        item.dwTypeData = const_cast<char*>(name.Text);
        SetMenuItemInfoA(GetSystemMenu(Wnd, FALSE), name.Command, FALSE, &item);
    }
}

}  // namespace

std::function<std::vector<std::string>()> SkinFolders = [] {
    std::string program = ExecutablePath();
    std::vector<std::string> folders{program.substr(0, NameOffset(program))};
    for (auto getFolder : {GetWindowsDirectoryW, GetSystemDirectoryW}) {
        wchar_t folder[MAX_PATH];
        if (UINT length = getFolder(folder, MAX_PATH); length > 0 && length < MAX_PATH)
            folders.push_back(Narrow(folder) + (folder[length - 1] == '\\' ? "" : "\\"));
    }
    return folders;
};

TsuiSkinEngine::TsuiSkinEngine(TForm* AOwner) : TComponent(AOwner), FForm(*AOwner) {
    AOwner->OnHandleCreated = [AOwner](TComponent*) { NameSystemMenu(AOwner->Handle()); };
}

void TsuiSkinEngine::SetSkin(std::optional<TSkin> Skin) {
    FForm.SkinFace = Skin ? Skin->Face : clBtnFace;
}

void TsuiSkinEngine::LoadSkinFile(const std::string& StoredPath) {
    std::vector<std::string> folders = SkinFolders();
    std::vector<std::string> places{IsRelative(StoredPath) ? folders.at(0) + StoredPath : StoredPath};
    for (const std::string& folder : folders)
        places.push_back(folder + StoredPath.substr(NameOffset(StoredPath)));
    for (const std::string& path : places)
        if (FileExists(path))
            return SetSkin(ReadSkin(path));
    SetSkin(std::nullopt);
}
