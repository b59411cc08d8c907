# Spinning-CD frame cost: RotateY for a 300 and a 1400 pixel face, the hand-over, the repaint.
zelvora_bench(bench_controls SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_controls.cpp LINKS controls)
