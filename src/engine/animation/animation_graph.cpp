/*
 * Builds a graph from its archive, on top of a copy of the graph it extends, if it names one.
 * Names are looked up while reading and kept as indices, so parameters are read before the layers
 * that use them, and a layer's states before its transitions. The top level of the archive is
 * itself a layer, "Base", and further ones come under "layers". An entry that is read again is
 * overwritten in place and a new one is appended, so inherited transitions and blends keep
 * pointing at the right entries.
 */
#include "engine/animation/animation_graph.h"

#include <algorithm>
#include <charconv>

#include "engine/storage/record.h"

namespace {

using Graph = AnimationGraph;
using Test = Graph::Condition::Test;

// The spaces belong to the symbol, so "Movement Speed > 0.1" splits into a name and a number
// without trimming. "Speed>1" holds no symbol and is looked up whole, as a parameter's name.
constexpr std::pair<std::string_view, Test> kComparisons[] = {
    {" == ", Test::Equal}, {" != ", Test::NotEqual}, {" > ", Test::Above}, {" < ", Test::Below}};

template <class List, class Value, class Member>
int IndexOf(const List& list, const Value& value, Member member) {
    const auto found = std::ranges::find(list, value, member);
    return found == list.end() ? Graph::kNone : static_cast<int>(found - list.begin());
}

// The entry of that name, which is new unless it was inherited.
template <class Entry>
Entry& Named(std::vector<Entry>& list, const std::string& name) {
    // A new entry may move the whole list, so the reference returned holds only until the next new
    // name is added to it.
    const int index = IndexOf(list, name, &Entry::name);
    Entry& entry = index == Graph::kNone ? list.emplace_back() : list[index];
    entry.name = name;
    return entry;
}

// Visits each member of a record that may be left out.
void ForEachMember(Archive& parent, std::string_view field,
                   const std::function<void(const std::string&, Archive&)>& visit) {
    if (!parent.Has(field)) return;
    Archive record = parent.Member(field);
    for (const std::string& name : record.MemberNames()) {
        Archive member = record.Member(name);
        visit(name, member);
    }
}

// The entries of a list that may be left out, or written as its only entry.
std::vector<Archive> Entries(Archive& parent, std::string_view field) {
    if (!parent.Has(field)) return {};
    Archive list = parent.Member(field);
    if (!list.IsList()) return {list};
    std::vector<Archive> entries;
    for (std::size_t i = 0; i < list.ListSize(); ++i) entries.push_back(list.Element(i));
    return entries;
}

// Reads a graph on top of whatever it has inherited.
class GraphReader {
public:
    GraphReader(Graph& target, const AnimationClip::Finder& finder) : graph(target), findClip(finder) {}

    void ReadParameter(const std::string& name, Archive& value) {
        Graph::Parameter& parameter = Named(graph.parameters, name);
        parameter.id = name;
        // The kind of value picks the type: false gives a Bool that starts at 0, 0.5 a Float that
        // starts at 0.5. The words "int" and "trigger" set the type alone, so a new parameter of
        // either kind starts at 0.
        if (value.IsBool()) {
            parameter.type = Graph::ParameterType::Bool;
            parameter.initial = value.As<bool>() ? 1.0f : 0.0f;
        } else if (value.IsNumber()) {
            parameter.type = Graph::ParameterType::Float;
            parameter.initial = value.As<float>();
        } else {
            const auto kind = value.As<std::string>();
            value.Require(kind == "trigger" || kind == "int", R"(a number, true, false, "int" or "trigger")");
            parameter.type = kind == "int" ? Graph::ParameterType::Int : Graph::ParameterType::Trigger;
        }
    }

    void ReadLayer(Graph::Layer& layer, Archive& archive) {
        archive.FieldList("additive, weight", layer.additive, layer.weight);
        // This first pass completes the list of states, so that a "to", "from" or "next" can name
        // any of them, whatever their order.
        ForEachMember(archive, "states", [&](const std::string& name, Archive& entry) {
            Graph::State& state = Named(layer.states, name);
            state.id = name;
            ReadState(state, entry);
        });
        // Animator::Reset enters state 0 of each layer, so there must be one. Inherited states
        // count.
        archive.Require(!layer.states.empty(), "at least one state");

        // A graph's own transitions are tried before the inherited ones.
        std::vector<Graph::Transition> own;
        // The order here is one of precedence, as the first transition that holds is taken: those
        // under "transitions" come ahead of those made from "next".
        for (Archive& entry : Entries(archive, "transitions")) own.push_back(ReadTransition(layer, entry));
        ForEachMember(archive, "states", [&](const std::string& name, Archive& entry) {
            if (!entry.Has("next")) return;
            // "next" is short for a transition without conditions that waits for progress 1. A
            // state "Land" with the next state "Idle" plays once through and then fades over the
            // default time.
            Graph::Transition& atEnd = own.emplace_back();
            atEnd.from = {layer.FindState(name)};
            atEnd.to = StateNamed(layer, entry.Member("next"));
            atEnd.exitProgress = 1.0f;
        });
        layer.transitions.insert(layer.transitions.begin(), own.begin(), own.end());
    }

private:
    int ParameterNamed(std::string_view name, const Archive& place) const {
        const int index = graph.FindParameter(name);
        place.Require(index != Graph::kNone, "a parameter of the graph");
        return index;
    }

    int ParameterNamed(Archive place) const { return ParameterNamed(place.As<std::string>(), place); }

    static int StateNamed(const Graph::Layer& layer, Archive place) {
        const int index = layer.FindState(place.As<std::string>());
        place.Require(index != Graph::kNone, "a state of the layer");
        return index;
    }

    void ReadClip(Graph::State& state, Archive name) const {
        // Inherited clips go, and a null name leaves the state with none. Inherited blend
        // parameters can stay, since a lone clip gets the full weight at any point.
        state.clips.clear();
        if (!name.IsNull()) state.clips.push_back({&findClip(name)});
    }

    void ReadState(Graph::State& state, Archive& archive) const {
        // A bare clip name, or null, stands for a record with only the field "clip". What a record
        // leaves out stays as inherited.
        if (!archive.IsRecord()) return ReadClip(state, archive);
        if (archive.Has("clip")) ReadClip(state, archive.Member("clip"));
        if (archive.Has("clips")) ReadBlend(state, archive);
        // A number and a parameter can be given together: [1.5, "Movement Speed"] plays at 1.5
        // times the parameter's value, because AdvanceState multiplies the two.
        for (Archive& factor : Entries(archive, "speed")) {
            if (factor.IsText()) {
                state.speedParameter = ParameterNamed(factor);
            } else {
                state.speed = factor.As<float>();
            }
        }
    }

    void ReadBlend(Graph::State& state, Archive& archive) const {
        const std::vector<Archive> axes = Entries(archive, "blend");
        // One axis wants entries such as ["walk", 1], two want ["walk", 1, 0]. An axis that is not
        // given keeps its inherited parameter, so with an inherited second axis each entry still
        // needs its third element.
        if (!axes.empty()) state.blendX = ParameterNamed(axes[0]);
        if (axes.size() > 1) state.blendY = ParameterNamed(axes[1]);
        archive.Require(state.blendX != Graph::kNone, R"(a field "blend")");

        state.clips.clear();
        for (Archive& entry : Entries(archive, "clips")) {
            Archive name = entry.Element(0);
            const float y = state.blendY == Graph::kNone ? 0.0f : entry.Element(2).As<float>();
            state.clips.push_back({&findClip(name), {entry.Element(1).As<float>(), y}});
        }
    }

    // "Running", "!Running" or "Movement Speed > 0.1".
    Graph::Condition ReadCondition(Archive& archive) const {
        const auto text = archive.As<std::string>();
        for (const auto& [symbol, test] : kComparisons) {
            const std::size_t at = text.find(symbol);
            if (at == std::string::npos) continue;
            float value = 0.0f;
            const char* end = text.data() + text.size();
            const auto parsed = std::from_chars(text.data() + at + symbol.size(), end, value);
            // The number must reach to the end of the text, and from_chars skips no leading
            // blanks. "Speed > 0.1" passes, while "Speed > 0.1 m" and a second space after the
            // symbol are refused.
            archive.Require(parsed.ec == std::errc() && parsed.ptr == end, "a comparison with a number");
            return {ParameterNamed(text.substr(0, at), archive), test, value};
        }
        // The value to compare with stays 0, and bools and triggers are kept as 0 or 1. So
        // "!Running" holds at 0 and "Running" at anything else.
        if (text.starts_with('!')) return {ParameterNamed(text.substr(1), archive), Test::Equal};
        return {ParameterNamed(text, archive), Test::NotEqual};
    }

    Graph::Transition ReadTransition(const Graph::Layer& layer, Archive& archive) const {
        Graph::Transition transition;
        transition.to = StateNamed(layer, archive.Member("to"));
        for (const Archive& name : Entries(archive, "from")) transition.from.push_back(StateNamed(layer, name));
        for (Archive& entry : Entries(archive, "if")) {
            const Graph::Condition& condition = transition.conditions.emplace_back(ReadCondition(entry));
            // FindTransition needs this flag to let a transition from any state restart the state
            // it leads to.
            transition.usesTrigger |= graph.parameters[condition.parameter].type == Graph::ParameterType::Trigger;
        }
        archive.Field("at", transition.exitProgress);
        archive.Field("fade", transition.fade);
        // With nothing to wait for, the transition would be taken as soon as its state was
        // entered. It waits for one full run of the state instead.
        if (transition.conditions.empty() && !transition.exitProgress) transition.exitProgress = 1.0f;
        return transition;
    }

    Graph& graph;
    const AnimationClip::Finder& findClip;
};

}  // namespace

void AnimationGraph::Read(Archive& archive, const AnimationClip::Finder& findClip, const Finder& findGraph) {
    // The copy must come first, since assigning the base replaces everything read so far. The base
    // itself stays unchanged for others that extend it.
    if (archive.Has("extends")) {
        Archive base = archive.Member("extends");
        *this = findGraph(base);
    }
    GraphReader reader(*this, findClip);
    ForEachMember(archive, "parameters",
                  [&](const std::string& name, Archive& value) { reader.ReadParameter(name, value); });
    // Made ahead of the others, "Base" gets index 0 in a graph that inherits nothing, and keeps
    // its place in one that does.
    reader.ReadLayer(Named(layers, "Base"), archive);
    ForEachMember(archive, "layers",
                  [&](const std::string& name, Archive& layer) { reader.ReadLayer(Named(layers, name), layer); });
}

// Compares hashes, not text, and gives kNone for a state that the layer lacks.
int AnimationGraph::Layer::FindState(AnimationId id) const {
    return IndexOf(states, id, &State::id);
}

int AnimationGraph::FindParameter(AnimationId id) const {
    return IndexOf(parameters, id, &Parameter::id);
}

int AnimationGraph::FindLayer(std::string_view name) const {
    return IndexOf(layers, name, &Layer::name);
}
