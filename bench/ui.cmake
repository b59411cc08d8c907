# Repaint cost of the control tree: a full 983x558 window of 250 controls, and one control.
zelvora_bench(bench_ui SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_ui.cpp LINKS platform)
