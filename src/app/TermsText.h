// The terms of use shown by the terms window until the operator agrees to them.
#pragma once

#include <string>

const std::string& TermsOfUseText();
