// A large job spends half of its time being handed memory by the system, one small page at a time.
#pragma once

// Makes the heap grow in huge pages where the system has them, and keep what is freed for the next step. A program
// calls it once, at its start. It does nothing under another allocator, such as a sanitizer's.
void PrepareHeapForLargeJobs();
