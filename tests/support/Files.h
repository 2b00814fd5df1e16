#pragma once
// Real files in a folder of the test's own.
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "ui/base/SysUtils.h"

// No ANSI code page has all of these letters.
inline const std::string ForeignName = "Łódź日本";

// Removed, with all that is in it, when the object goes.
class TTempFolder {
public:
    explicit TTempFolder(const std::string& Name = "halvenor") {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        // Wine reuses process ids, and a crashed run leaves its folder behind.
        static int count = 0;
        for (;;) {
            Path.assign(Narrow(temp)).append(Name).append("-").append(std::to_string(GetCurrentProcessId()));
            Path.append("-").append(std::to_string(++count)).append("\\");
            if (CreateDirectoryW(Widen(Path).c_str(), nullptr))
                return;
            if (GetLastError() != ERROR_ALREADY_EXISTS)
                throw std::runtime_error("cannot create " + Path);
        }
    }
    ~TTempFolder() { RemoveTree(Widen(Path)); }
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    // In UTF-8; ends in a backslash.
    std::string Path;

private:
    static void RemoveTree(const std::wstring& Folder) {
        SetFileAttributesW(Folder.c_str(), FILE_ATTRIBUTE_NORMAL);
        WIN32_FIND_DATAW found;
        HANDLE search = FindFirstFileW((Folder + L"*").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                const std::wstring name = found.cFileName, path = Folder + name;
                if (name == L"." || name == L"..")
                    continue;
                SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                    RemoveTree(path + L"\\");
                else
                    DeleteFileW(path.c_str());
            } while (FindNextFileW(search, &found));
            FindClose(search);
        }
        RemoveDirectoryW(Folder.c_str());
    }
};

inline void WriteBytes(const std::string& Path, const std::string& Bytes) {
    std::ofstream file(std::filesystem::path(Widen(Path)), std::ios::binary);
    if (!(file << Bytes))
        throw std::runtime_error("cannot write " + Path);
}

inline std::string ReadBytes(const std::string& Path) {
    std::ifstream file(std::filesystem::path(Widen(Path)), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}
