#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace cv {

// Builds source text line by line with tab indentation.
class CodeWriter {
public:
    int tabCount = 0;
    std::string writedCode;

    std::string Tab() const { return std::string(static_cast<size_t>(std::max(tabCount, 0)), '\t'); }
    const std::string& WritedCode() const { return writedCode; }
    // Each returns the line it appended.
    std::string WriteLine(const std::string& text);
    std::string OpenBracket();
    std::string CloseBracket();
};

// Writes an enumeration as a C++ header, its members in list order (so each member's value is its
// position, which the remote-configuration keys rely on). Used when the key list changes.
class EnumGenerator {
public:
    CodeWriter codeWriter;

    // The text of the enumeration; with addNamespace it sits in a namespace made from `path`
    // ("Scripts/Remote_Config" gives Scripts::RemoteConfig). An empty element is an error.
    std::string Generate(const std::string& name, const std::vector<std::string>& elements, const std::string& path,
                         bool addNamespace);
    // Generates and writes `root`/`path`/`name`.h, replacing any earlier file.
    void GenerateFile(const std::filesystem::path& root, const std::string& name,
                      const std::vector<std::string>& elements, const std::string& path, bool addNamespace);
};

}  // namespace cv
