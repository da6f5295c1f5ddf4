// zx_textc <source.txt> <output.bin>: compiles one language's text source into its language file.
#include <cstdio>
#include <exception>

#include "tools/text_compiler/compile.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: zx_textc <source.txt> <output.bin>\n");
        return 2;
    }
    try {
        text_compiler::CompileTextFile(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zx_textc: %s\n", error.what());
        return 1;
    }
    return 0;
}
