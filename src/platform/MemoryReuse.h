#pragma once

namespace tavrix::platform {

// A build allocates and frees buffers of some kilobytes to a few megabytes for every frame.
// glibc hands such memory back to the system as soon as it is free and asks for it again for
// the next frame; the page faults and TLB flushes of that cost more than decoding the pictures.
// Called once at start, this keeps freed memory in the process for reuse, up to a bound, while
// buffers of very large pictures still go back at once.
void keepFreedMemoryForReuse();

} // namespace tavrix::platform
