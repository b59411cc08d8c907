# The background-music list of a 20,000-track catalog in 200 genres, against one bare pugixml
# pass over the same document.
if(TARGET test_support AND TARGET jukebox)
  zelvora_bench(bench_bgm SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_bgm.cpp
                LINKS jukebox test_support PkgConfig::PUGIXML)
endif()
