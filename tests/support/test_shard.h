#pragma once

// ctest runs a test program in parts (VANTEO_TEST_SHARD=i/n, tests/CMakeLists.txt):
// narrows the program's run to part i of n, every n-th test counted from i.
// Call after InitGoogleTest. A filter given on the command line wins, and a child
// process the tests start runs the one test it names, whole.
void narrowToShard();
