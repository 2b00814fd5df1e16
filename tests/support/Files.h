#pragma once
// Real files in a folder of the test's own.
#include <windows.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

// Removed, with all that is in it, when the object goes.
class TTempFolder {
public:
    TTempFolder() {
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        // Wine reuses process ids, and a crashed run leaves its folder behind.
        static int count = 0;
        for (;;) {
            Path.assign(temp).append("halvenor-").append(std::to_string(GetCurrentProcessId()));
            Path.append("-").append(std::to_string(++count)).append("\\");
            if (CreateDirectoryA(Path.c_str(), nullptr))
                return;
            if (GetLastError() != ERROR_ALREADY_EXISTS)
                throw std::runtime_error("cannot create " + Path);
        }
    }
    ~TTempFolder() { RemoveTree(Path); }
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    // Ends in a backslash.
    std::string Path;

private:
    static void RemoveTree(const std::string& Folder) {
        SetFileAttributesA(Folder.c_str(), FILE_ATTRIBUTE_NORMAL);
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA((Folder + "*").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                const std::string name = found.cFileName, path = Folder + name;
                if (name == "." || name == "..")
                    continue;
                SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                    RemoveTree(path + "\\");
                else
                    DeleteFileA(path.c_str());
            } while (FindNextFileA(search, &found));
            FindClose(search);
        }
        RemoveDirectoryA(Folder.c_str());
    }
};

inline void WriteBytes(const std::string& Path, const std::string& Bytes) {
    std::ofstream file(Path, std::ios::binary);
    if (!(file << Bytes))
        throw std::runtime_error("cannot write " + Path);
}

inline std::string ReadBytes(const std::string& Path) {
    std::ifstream file(Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}
