// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/search/catalogue_record.h"

namespace wheelwright::search {

// "20,22-26" as the numbers it names, in the order given; empty or malformed text is refused.
std::vector<int> number_list(std::string_view text);
// "a,b,c" as its items; an empty item is refused.
std::vector<std::string> item_list(std::string_view text);
// "0.9,1.0,1.1" as written (they go into file names and commands unchanged), each a positive
// number.
std::vector<std::string> temperature_list(std::string_view text);

// The file name part of a key: "4/5" and 28 give "4_5_28", as the catalogue names its files.
std::string key_file_stem(std::string_view label, int pool);

// One run of a campaign: the annealing command a job line holds, self-contained.
struct campaign_job {
    std::string label;
    int pool = 0;
    std::string start;  // a committed start file, from the project root; empty: none
    std::uint64_t seed = 1;
    std::string temperature;
    std::uint64_t moves = 0;
    std::string out;  // where the run writes its wheel
};

// The job line: "wheelwright-search anneal --label ... --out FILE".
std::string job_line(const campaign_job& job);

// Whether a result's recorded command is what the job ran: the same subcommand and the same
// value for every option the job gives, except the budget, which the record may only lower to
// the move at which it found its wheel, and where the job wrote.
bool record_matches_job(const parsed_command& record, const parsed_command& job);

// One proven result of a job, as collect weighs it.
struct campaign_result {
    std::string label;
    int pool = 0;
    std::size_t size = 0;
    std::uint64_t seed = 0;
    double temperature = 0;
    std::string file;
};

// Per key, the smallest result; equal sizes go to the lowest seed, then the lowest temperature,
// then the first file name. The results fix the answer, not the order in which jobs ended or
// were listed.
std::vector<campaign_result> best_per_key(std::vector<campaign_result> results);

}  // namespace wheelwright::search
