#pragma once

#include "core/analysis/resultrow.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace kavlo {

// Which parts of a row a sink reads: all of them, or only the key, the value
// and the audience (a JSON writer). Rows filled for the second keep whatever
// caption, column, unit, group and text their last answer left: a batch line
// of the JSON writer stores none of them.
enum TRowReading : bool { rrWholeRows = false, rrKeysAndValues = true };

// Where a rows function hands its rows, all of an answer's at once and in
// order. A front end that only writes them out (kavlo-cli's JSON and batch
// lines) stores none; one that keeps them (a page, copying out) collects them.
class TRowSink {
public:
    explicit TRowSink(TRowTexts texts, TRowReading reading = rrWholeRows)
        : texts(texts)
        , reading(reading)
    {
    }
    TRowSink(const TRowSink&) = delete;
    TRowSink& operator=(const TRowSink&) = delete;

    virtual void Take(const TResultRow& row) = 0;
    // An answer's rows in order. One call an answer, not one a row: a writer
    // of a batch line loops over them without a call per row.
    virtual void TakeRows(std::span<const TResultRow> rows)
    {
        for (const TResultRow& row : rows)
            Take(row);
    }

    // Whether the rows need the texts people read.
    const TRowTexts texts;
    const TRowReading reading;

protected:
    ~TRowSink() = default;

private:
    friend class TRowFiller;
    // The rows being filled, the same ones for every answer, so that their
    // texts keep their room and a batch line allocates nothing.
    std::vector<TResultRow> FSlots;
    // The room of the last text value, kept while a row holds another kind.
    std::string FSpareText;
};

// Keeps every row it is given.
class TRowList final : public TRowSink {
public:
    explicit TRowList(TRowTexts texts = rtWithTexts)
        : TRowSink(texts)
    {
    }
    void Take(const TResultRow& row) override { rows.push_back(row); }

    TResultRows rows;
};

// Fills the rows of one answer in order and hands them to the sink when the
// filler ends. The rows are the sink's own, kept from answer to answer, so
// that their texts keep their room; a list of rows is filled in place.
class TRowFiller {
public:
    explicit TRowFiller(TRowSink& sink)
        : FSink(sink)
        , FWholeRows(sink.reading == rrWholeRows)
        , FSlots(sink.FSlots)
        , FNext(FSlots.data())
        , FEnd(FNext + FSlots.size())
    {
    }
    // Into a list, for a rows function that answers with one: its rows are
    // reused, and those left over dropped at the end.
    explicit TRowFiller(TResultRows& rows)
        : FList(std::in_place)
        , FSink(*FList)
        , FWholeRows(true)
        , FSlots(rows)
        , FNext(FSlots.data())
        , FEnd(FNext + FSlots.size())
    {
    }
    ~TRowFiller()
    {
        const auto count = static_cast<std::size_t>(FNext - FSlots.data());
        if (FList)
            FSlots.resize(count);
        else if (count > 0)
            FSink.TakeRows(std::span<const TResultRow>(FSlots.data(), count));
    }
    TRowFiller(const TRowFiller&) = delete;
    TRowFiller& operator=(const TRowFiller&) = delete;

    bool WithTexts() const { return FSink.texts == rtWithTexts; }

    // The next row with its caption, key and value, its text empty. The row
    // is the sink's until the next Add: fill it before asking for another.
    template <typename Value>
    [[gnu::always_inline]] TResultRow& Add(
        const Message& caption, std::string_view key, Value&& value, TRowAudience audience = raEveryone)
    {
        TResultRow& row = Begin(caption, key, audience);
        using TValue = std::remove_cvref_t<Value>;
        constexpr std::size_t kIndex = AlternativeIndex<TValue>();
        if constexpr (kIndex != std::variant_npos) {
            // Most rows hold the kind they held in the last answer: a store.
            if (auto* same = std::get_if<kIndex>(&row.value)) {
                *same = std::forward<Value>(value);
                return row;
            }
        }
        if (auto* text = std::get_if<std::string>(&row.value))
            FSink.FSpareText = std::move(*text);
        row.value = std::forward<Value>(value);
        return row;
    }

    // The next row with a text value, written into the room of the last one.
    TResultRow& AddText(
        const Message& caption, std::string_view key, std::string_view text, TRowAudience audience = raEveryone)
    {
        TResultRow& row = Begin(caption, key, audience);
        if (!std::holds_alternative<std::string>(row.value))
            row.value = std::move(FSink.FSpareText);
        std::get<std::string>(row.value).assign(text);
        return row;
    }

private:
    // The sink of a list: the filler fills the list itself.
    class TListSink final : public TRowSink {
    public:
        TListSink()
            : TRowSink(rtWithTexts)
        {
        }
        void Take(const TResultRow&) override { }
    };

    // Where Value stands among a row's kinds of value; variant_npos for a
    // value that only converts to one.
    template <typename Value, std::size_t I = 0>
    static constexpr std::size_t AlternativeIndex()
    {
        if constexpr (I == std::variant_size_v<TRowValue>)
            return std::variant_npos;
        else if constexpr (std::is_same_v<Value, std::variant_alternative_t<I, TRowValue>>)
            return I;
        else
            return AlternativeIndex<Value, I + 1>();
    }

    [[gnu::always_inline]] TResultRow& Begin(const Message& caption, std::string_view key, TRowAudience audience)
    {
        if (FNext == FEnd)
            Grow();
        TResultRow& row = *FNext++;
        row.key = key;
        row.audience = audience;
        if (!FWholeRows)
            return row;
        row.caption = caption;
        // Most rows have none of these: a look is cheaper than the stores.
        if (!row.column.id.empty())
            row.column = {};
        if (!row.unit.id.empty())
            row.unit = {};
        if (!row.group.id.empty())
            row.group = {};
        // A store of a char could be any byte to the compiler, which would
        // then read everything again: only a text that has any is cleared.
        if (!row.text.empty())
            row.text.clear();
        return row;
    }

    [[gnu::noinline]] void Grow()
    {
        const auto count = static_cast<std::size_t>(FNext - FSlots.data());
        FSlots.emplace_back();
        FNext = FSlots.data() + count;
        FEnd = FSlots.data() + FSlots.size();
    }

    std::optional<TListSink> FList;
    TRowSink& FSink;
    const bool FWholeRows;
    std::vector<TResultRow>& FSlots;
    // The next row to fill, and the end of the rows there are.
    TResultRow* FNext;
    TResultRow* FEnd;
};

} // namespace kavlo
