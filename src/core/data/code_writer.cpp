/*
 * Appends tab-indented lines to a growing text and uses that to produce the header of an
 * enumeration. Opening a bracket deepens the indentation of the lines after it and closing one
 * takes it back, so the calls must come in pairs. The generator starts each run with a fresh
 * writer, so nothing carries over from the run before.
 */
#include "core/data/code_writer.h"

#include <cctype>
#include <fstream>
#include <stdexcept>

namespace cv {

std::string CodeWriter::WriteLine(const std::string& text) {
    std::string line = Tab() + text + "\n";
    writedCode += line;
    return line;
}

std::string CodeWriter::OpenBracket() {
    std::string line = Tab() + "{\n";
    writedCode += line;
    ++tabCount;
    return line;
}

std::string CodeWriter::CloseBracket() {
    // The depth drops before the line is built, so the closing brace lines up with its opening
    // one.
    --tabCount;
    std::string line = Tab() + "}\n";
    writedCode += line;
    return line;
}

std::string EnumGenerator::Generate(const std::string& name, const std::vector<std::string>& elements,
                                    const std::string& path, bool addNamespace) {
    codeWriter = CodeWriter{};
    if (addNamespace) {
        std::string space;
        for (char c : path) {
            if (c == '/') {
                space += "::";
            } else if (c != '_') {
                space += c;
            }
        }
        codeWriter.WriteLine("namespace " + space);
        codeWriter.OpenBracket();
    }
    codeWriter.WriteLine("enum class " + name);
    codeWriter.OpenBracket();
    for (const std::string& element : elements) {
        if (element.empty()) throw std::out_of_range("an enumeration member has no name");
        // An identifier cannot begin with a digit, so an element "3Stars" is written as "_3Stars".
        bool starts = std::isalpha(static_cast<unsigned char>(element[0])) || element[0] == '_';
        codeWriter.WriteLine((starts ? "" : "_") + element + ",");
    }
    // A C++ enumeration ends with a semicolon after its brace.
    codeWriter.CloseBracket();
    // The text ends with the brace and a newline here, so one place before the end is between the
    // two. This has to come before the namespace is closed, or the semicolon would land after the
    // wrong brace.
    codeWriter.writedCode.insert(codeWriter.writedCode.size() - 1, ";");
    if (addNamespace) codeWriter.CloseBracket();
    return codeWriter.writedCode;
}

void EnumGenerator::GenerateFile(const std::filesystem::path& root, const std::string& name,
                                 const std::vector<std::string>& elements, const std::string& path, bool addNamespace) {
    // Generating comes first, so an empty element throws before the existing file is truncated.
    std::string text = Generate(name, elements, path, addNamespace);
    std::filesystem::path file = root / path / (name + ".h");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::trunc);
    out << "#pragma once\n\n" << text;
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace cv
