/*
 * Chains the stages of a compile: the preprocessor makes tokens from the script, and the parser
 * builds resources from them and the preprocessor's symbols. CompileFile puts reading the script
 * in front.
 */
#include "tools/rc/compiler.h"

#include "tools/rc/parser.h"
#include "tools/rc/preprocessor.h"

namespace rc {

ResourceSet CompileScript(const std::string& text, const std::filesystem::path& file,
                          const std::vector<std::filesystem::path>& includeDirs, const FileReader& read)
{
    Preprocessor preprocessor(includeDirs, read);
    TokenStream tokens(preprocessor.ReadScript(text, file));
    return ParseScript(tokens, preprocessor.GetSymbols(), file.parent_path(), read);
}

ResourceSet CompileFile(const std::filesystem::path& file, const std::vector<std::filesystem::path>& includeDirs)
{
    const std::optional<std::string> text = ReadWholeFile(file);
    if (!text) {
        throw CompileError({file.string(), 0}, "cannot read the script");
    }
    return CompileScript(*text, file, includeDirs);
}

}  // namespace rc
