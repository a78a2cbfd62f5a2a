#pragma once

namespace tavrix::decoder {

// Confines the rest of this process to decoding what it has read: no core file, at most 30
// seconds of CPU time and 2 GiB of address space (none under AddressSanitizer, which reserves
// terabytes for its shadow memory), and a system-call filter that allows reading, writing to the
// standard output and error, memory and threads, and nothing else: no file is opened, no program
// started, nothing sent. Where the filter cannot be installed the limits still hold; nothing is
// said, since the decoder's only output is its reply.
void confineDecoder();

} // namespace tavrix::decoder
