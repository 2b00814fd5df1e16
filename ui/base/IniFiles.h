#pragma once
// INI access over the private-profile functions: each read and write goes to
// the file; nothing is cached here.

#include <cstdint>
#include <string>

#include "ui/base/SysUtils.h"

// Raised when a key cannot be written; the message names the file.
class EIniFileException : public Exception {
public:
    using Exception::Exception;
};

class TIniFile {
public:
    // Touches no file. Give a full path, in UTF-8: a bare name would land in the Windows folder.
    explicit TIniFile(std::string FileName);
    // Flushes whatever Windows still holds of the file.
    ~TIniFile();
    TIniFile(const TIniFile&) = delete;
    TIniFile& operator=(const TIniFile&) = delete;

    // At most 2047 characters; Default when the file, section or key is missing.
    std::string ReadString(const std::string& Section, const std::string& Ident, const std::string& Default) const;
    // Decimal with an optional sign, or hexadecimal after "$" or "0x" of at most
    // 32 bits taken as the bit pattern; anything else, out of range or empty gives Default.
    std::int32_t ReadInteger(const std::string& Section, const std::string& Ident, std::int32_t Default) const;
    // Any integer but 0 is true; no integer gives Default.
    bool ReadBool(const std::string& Section, const std::string& Ident, bool Default) const;

    // Each throws EIniFileException("Unable to write to <file>") when the write fails.
    void WriteString(const std::string& Section, const std::string& Ident, const std::string& Value);
    void WriteInteger(const std::string& Section, const std::string& Ident, std::int32_t Value);
    void WriteBool(const std::string& Section, const std::string& Ident, bool Value);

private:
    std::string FFileName;
};
