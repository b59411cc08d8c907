# One search from the command line, for bench/search_vs_mpd.sh.
if(TARGET test_support AND TARGET jukebox)
  zelvora_bench(search_catalog SOURCES ${CMAKE_CURRENT_LIST_DIR}/search_catalog.cpp
                LINKS jukebox test_support)
endif()
# Return to the first changed frame in the real window, for bench/first_search_real.sh.
add_library(return_frame_probe MODULE ${CMAKE_CURRENT_LIST_DIR}/return_frame_probe.cpp)
target_link_libraries(return_frame_probe PRIVATE PkgConfig::GTK3 ${CMAKE_DL_LIBS})
set_target_properties(return_frame_probe PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
