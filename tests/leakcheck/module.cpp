// A loaded module with a thread-local block of its own, as a GL driver has.
thread_local void* block[3];

extern "C" void** moduleBlock() { return block; }
