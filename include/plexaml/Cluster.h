#pragma once

#include <string>
#include <utility>

#include "plexaml/LexGroup.h"
#include "plexaml/Object.h"

namespace OVEX {

/// Ties two groups together. Either may be null.
class OVEX_API Cluster_ : public RefObject_, public Serializable_, public Name_ {
public:
    Cluster_() : RefObject_(OBJ_CLUSTER) {}
    Cluster_(const std::string& name, int id) : RefObject_(OBJ_CLUSTER, id), Name_(name) {}

    bool getSaturated() const { return saturated_; }
    void setSaturated(bool saturated) { saturated_ = saturated; }
    int getThreshold() const { return threshold_; }
    void setThreshold(int threshold) { threshold_ = threshold; }
    boost::shared_ptr<lexGroup_> getLexGroup1() const { return lexGroup1_; }
    void setLexGroup1(boost::shared_ptr<lexGroup_> lexGroup1) { lexGroup1_ = std::move(lexGroup1); }
    boost::shared_ptr<lexGroup_> getLexGroup2() const { return lexGroup2_; }
    void setLexGroup2(boost::shared_ptr<lexGroup_> lexGroup2) { lexGroup2_ = std::move(lexGroup2); }

    void toXML(std::ostream& os, void* context) override;

private:
    bool saturated_ = false;
    int threshold_ = -1;
    boost::shared_ptr<lexGroup_> lexGroup1_;
    boost::shared_ptr<lexGroup_> lexGroup2_;
};

}  // namespace OVEX
