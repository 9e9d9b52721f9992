# SPDX-License-Identifier: MIT
# The translations: complete and in step with the sources, loaded for the desktop's language,
# and every translated caption fits the fixed layout.
px_add_qtest(tst_translations SOURCES tst_translations.cpp LIBS pxwindows pxtranslations
    LABELS widgets)
target_include_directories(tst_translations PRIVATE ${PROJECT_SOURCE_DIR})
target_compile_definitions(tst_translations PRIVATE
    PX_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    PX_TRANSLATIONS_DIR="${PROJECT_SOURCE_DIR}/translations"
    PX_LUPDATE="$<TARGET_FILE:Qt6::lupdate>"
    PX_STUDIO_BINARY="$<TARGET_FILE:parabolix-studio>")
add_dependencies(tst_translations parabolix-studio)

# What the explanations teach in each language: the true statements and not the false ones,
# no line break inside a formula, French typography, one Spanish variety.
px_add_qtest(tst_explanationtexts SOURCES tst_explanationtexts.cpp LIBS pxwindows pxtranslations
    LABELS unit)
target_include_directories(tst_explanationtexts PRIVATE ${PROJECT_SOURCE_DIR})
target_compile_definitions(tst_explanationtexts PRIVATE PX_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
