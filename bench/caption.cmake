# Cutting a caption to fit with an ellipsis: titles of 64 to 16,384 characters on real widths.
zelvora_bench(bench_caption SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_caption.cpp LINKS platform)
