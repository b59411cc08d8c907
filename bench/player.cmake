# The player on real generated media: from a pick to the first sound when idle, and how closely
# the 10 ms fade timer keeps its 255 steps to 2.55 s.
if(TARGET test_support)
  zelvora_bench(bench_player SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_player.cpp
                LINKS jukebox test_support)
endif()
