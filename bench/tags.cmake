# Tags and covers of 1,000 generated MP3 files: through the tag layer and by bare TagLib.
if(TARGET test_support)
  zelvora_bench(bench_tags SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_tags.cpp
                LINKS platform_tags test_support PkgConfig::TAGLIB)
endif()
