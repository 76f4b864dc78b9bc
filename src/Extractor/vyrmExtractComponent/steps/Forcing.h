#pragma once

namespace OVEX {

class VyrmDico;

/// Makes forced terms of the resource's forced extract terms and of the types' added terms.
void forcePositiveDictionaries(VyrmDico& dico);

/// Makes forced terms of both sides of the whole-term synonym rules.
void forceSynonyms(VyrmDico& dico);

}  // namespace OVEX
