# One search from the command line, for bench/search_vs_mpd.sh.
if(TARGET test_support AND TARGET jukebox)
  zelvora_bench(search_catalog SOURCES ${CMAKE_CURRENT_LIST_DIR}/search_catalog.cpp
                LINKS jukebox test_support)
endif()
