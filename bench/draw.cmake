# Drawing cost: stretched pictures, the spinner's column frame, text.
zelvora_bench(bench_draw SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_draw.cpp LINKS platform)
