#include "EmbeddedNumlab.h"

// The build copies the freshly linked numlab to NUMLAB_PAYLOAD_FILE and the
// assembler takes it in whole; the two labels mark where it begins and ends.
#ifndef NUMLAB_PAYLOAD_FILE
#error "NUMLAB_PAYLOAD_FILE must name the numlab executable to embed"
#endif

__asm__(".pushsection .rodata.numlab_payload, \"a\", @progbits\n"
        ".balign 16\n"
        ".hidden numlab_payload_begin\n"
        ".globl numlab_payload_begin\n"
        "numlab_payload_begin:\n"
        ".incbin \"" NUMLAB_PAYLOAD_FILE "\"\n"
        ".hidden numlab_payload_end\n"
        ".globl numlab_payload_end\n"
        "numlab_payload_end:\n"
        ".popsection\n");

extern "C" const char numlab_payload_begin[];
extern "C" const char numlab_payload_end[];

namespace numlab::patch {

QByteArrayView embeddedNumlab()
{
    return QByteArrayView(numlab_payload_begin, numlab_payload_end - numlab_payload_begin);
}

} // namespace numlab::patch
