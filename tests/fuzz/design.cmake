setmap_add_fuzzer(fuzz_design fuzz_design.cpp)
