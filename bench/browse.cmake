# Building and scrolling the tile grid: 200 album tiles, 10,000 search results, one scrolled
# frame of a full grid, and the memory a tile takes.
if(TARGET test_support)
  zelvora_bench(bench_browse SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_browse.cpp
                LINKS jukebox test_support)
endif()
# A two-letter search of 20,000 tracks, every track of 20,000 and 100,000 searched until painted
# with the memory the results hold, and the memory a 10,000-result search leaves behind.
if(TARGET test_support)
  zelvora_bench(bench_search SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_search.cpp
                LINKS jukebox test_support)
endif()
